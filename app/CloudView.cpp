/*
 * Wraps a PCL visualiser that renders into a Qt VTK widget. It forwards the visualiser's key,
 * area-pick and point-pick events to handlers that the window may set at any later time. Clouds,
 * lines, texts and axes go through the visualiser under ids. The circles and the corner axes
 * marker are plain VTK objects that the visualiser's id calls do not track, so removeAllActors and
 * the destructor deal with them apart.
 */
#include "CloudView.h"

#include <pcl/visualization/pcl_visualizer.h>

#include <QVTKOpenGLNativeWidget.h>
#include <vtkAxesActor.h>
#include <vtkCommand.h>
#include <vtkGenericOpenGLRenderWindow.h>
#include <vtkActor.h>
#include <vtkCamera.h>
#include <vtkOrientationMarkerWidget.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRegularPolygonSource.h>
#include <vtkWorldPointPicker.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

namespace {
// This id names the axes that the visualiser adds; the corner marker is a separate widget.
const char* const kAxesId = "coordinate";
}

// The corner axes: a VTK orientation marker, not an item of the visualiser.
struct CloudView::AxesMarker {
    vtkSmartPointer<vtkAxesActor> axes = vtkSmartPointer<vtkAxesActor>::New();
    vtkSmartPointer<vtkOrientationMarkerWidget> widget = vtkSmartPointer<vtkOrientationMarkerWidget>::New();
};

CloudView::CloudView(QVTKOpenGLNativeWidget* screen) : m_Screen(screen)
{
    // The renderer and window are made here and passed in, with false so that the visualiser
    // creates no interactor of its own.
    auto renderer = vtkSmartPointer<vtkRenderer>::New();
    auto renderWindow = vtkSmartPointer<vtkGenericOpenGLRenderWindow>::New();
    renderWindow->AddRenderer(renderer);
    m_pViewer = std::make_shared<pcl::visualization::PCLVisualizer>(renderer, renderWindow, "viewer", false);
    // The widget takes over the visualiser's window first, so that its interactor exists when
    // setupInteractor binds to it.
    m_Screen->setRenderWindow(m_pViewer->getRenderWindow());
    m_pViewer->setupInteractor(m_Screen->interactor(), m_Screen->renderWindow());

    // Each handler is read when the event arrives, so it can be set after construction. An unset
    // handler drops the event, and key releases are dropped always.
    m_pViewer->registerKeyboardCallback([this](const pcl::visualization::KeyboardEvent& event) {
        if (event.keyDown() && m_KeyHandler)
            m_KeyHandler(event.getKeyCode());
    });

    m_pViewer->registerAreaPickingCallback([this](const pcl::visualization::AreaPickingEvent& event) {
        if (!m_AreaPickHandler)
            return;
        // Each cloud's pcl::Indices is copied into a plain int vector, so handlers need no PCL
        // types.
        std::map<std::string, std::vector<int>> indicesByCloud;
        for (const std::string& name : event.getCloudNames()) {
            const pcl::Indices indices = event.getPointsIndices(name);
            indicesByCloud[name].assign(indices.begin(), indices.end());
        }
        m_AreaPickHandler(indicesByCloud);
    });
    m_pViewer->registerPointPickingCallback([this](const pcl::visualization::PointPickingEvent& event) {
        if (!m_PointPickHandler)
            return;
        // The picked position comes as floats and is widened to double for Vec3.
        float x = 0, y = 0, z = 0;
        event.getPoint(x, y, z);
        m_PointPickHandler(static_cast<int>(event.getPointIndex()), Vec3{x, y, z});
    });

    // The marker needs its interactor before SetEnabled, and InteractiveOff stops the user from
    // dragging or resizing it.
    m_AxesMarker = std::make_unique<AxesMarker>();
    m_AxesMarker->widget->SetOrientationMarker(m_AxesMarker->axes);
    m_AxesMarker->widget->SetInteractor(m_Screen->interactor());
    m_AxesMarker->widget->SetEnabled(1);
    m_AxesMarker->widget->InteractiveOff();
    // The first render shows the empty scene with the marker straight away.
    render();
}

CloudView::~CloudView()
{
    // The marker observes the interactor; detach it before the widget goes.
    m_AxesMarker->widget->SetEnabled(0);
    m_AxesMarker->widget->SetInteractor(nullptr);
    // The visualiser's interactor style holds the render window, whose interactor holds the
    // style: a cycle that VTK's collector cannot see, so without this the whole visualiser
    // would never be freed.
    m_Screen->interactor()->SetInteractorStyle(nullptr);
}

void CloudView::setKeyHandler(std::function<void(char key)> handler)
{
    m_KeyHandler = std::move(handler);
}

void CloudView::pressKey(char key, const std::string& keySym)
{
    vtkRenderWindowInteractor* interactor = m_Screen->interactor();
    // The key data is stored on the interactor before the events fire, because observers read it
    // from there. Ctrl and shift are 0 and the repeat count is 1. The press, char and release
    // events mirror a real keystroke, so both PCL's keyboard callback and char-based handlers see
    // it.
    interactor->SetKeyEventInformation(0, 0, key, 1, keySym.c_str());
    interactor->InvokeEvent(vtkCommand::KeyPressEvent, nullptr);
    interactor->InvokeEvent(vtkCommand::CharEvent, nullptr);
    interactor->InvokeEvent(vtkCommand::KeyReleaseEvent, nullptr);
}

void CloudView::addFrameCloud(const std::string& id, const Cloud::ConstPtr& cloud, int pointSize)
{
    pcl::visualization::PointCloudGeometryHandlerXYZ<PointInfo> geometry(cloud);
    pcl::visualization::PointCloudColorHandlerRGBField<PointInfo> colour(cloud);
    // The point size is set only when the add succeeded. An existing id makes addPointCloud fail,
    // which leaves the old cloud and its size in place.
    if (m_pViewer->addPointCloud<PointInfo>(cloud, colour, geometry, id, 0))
        m_pViewer->setPointCloudRenderingProperties(pcl::visualization::PCL_VISUALIZER_POINT_SIZE, pointSize, id, 0);
}

void CloudView::addPlainCloud(const std::string& id, const Cloud::ConstPtr& cloud, int pointSize)
{
    pcl::visualization::PointCloudGeometryHandlerXYZ<PointInfo> geometry(cloud);
    if (m_pViewer->addPointCloud<PointInfo>(cloud, geometry, id, 0))
        m_pViewer->setPointCloudRenderingProperties(pcl::visualization::PCL_VISUALIZER_POINT_SIZE, pointSize, id, 0);
}

void CloudView::addColourCloud(const std::string& id, const Cloud::ConstPtr& cloud, Colour c, int pointSize)
{
    pcl::visualization::PointCloudColorHandlerCustom<PointInfo> colour(cloud, c.r, c.g, c.b);
    if (m_pViewer->addPointCloud<PointInfo>(cloud, colour, id, 0))
        m_pViewer->setPointCloudRenderingProperties(pcl::visualization::PCL_VISUALIZER_POINT_SIZE, pointSize, id, 0);
}

void CloudView::removeCloud(const std::string& id)
{
    m_pViewer->removePointCloud(id, 0);
}

bool CloudView::contains(const std::string& id) const
{
    return m_pViewer->contains(id);
}

void CloudView::addAxes()
{
    // The axes are 0.5 long at the origin, in viewport 0.
    m_pViewer->addCoordinateSystem(0.5, 0.0f, 0.0f, 0.0f, kAxesId, 0);
}

void CloudView::removeAxes()
{
    m_pViewer->removeCoordinateSystem(kAxesId, 0);
}

void CloudView::removeAllItems()
{
    // Clouds, shapes and coordinate systems are cleared separately, because each kind has its own
    // id table in the visualiser.
    m_pViewer->removeAllPointClouds(0);
    m_pViewer->removeAllShapes(0);
    m_pViewer->removeAllCoordinateSystems(0);
}

void CloudView::setAreaPickHandler(AreaPickHandler handler)
{
    m_AreaPickHandler = std::move(handler);
}

void CloudView::setPointPickHandler(std::function<void(int index, Vec3 position)> handler)
{
    m_PointPickHandler = std::move(handler);
}

CloudView::Vec3 CloudView::worldPointAtEvent()
{
    // A picker of our own: installing it on the interactor would take the point picker
    // away that PCL's point picking needs.
    vtkRenderWindowInteractor* interactor = m_Screen->interactor();
    auto picker = vtkSmartPointer<vtkWorldPointPicker>::New();
    // The event position is in display pixels of the widget's interactor.
    const int* position = interactor->GetEventPosition();
    picker->Pick(position[0], position[1], 0, m_pViewer->getRendererCollection()->GetFirstRenderer());
    double world[3] = {0, 0, 0};
    picker->GetPickPosition(world);
    return Vec3{world[0], world[1], world[2]};
}

void CloudView::addLine(const std::string& id, Vec3 from, Vec3 to, Vec3 rgb, double opacity)
{
    const pcl::PointXYZ a(static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(from.z));
    const pcl::PointXYZ b(static_cast<float>(to.x), static_cast<float>(to.y), static_cast<float>(to.z));
    // Opacity is set only for an added line below 1, so the default of 1 adds no property call.
    if (m_pViewer->addLine(a, b, rgb.x, rgb.y, rgb.z, id, 0) && opacity < 1.0)
        m_pViewer->setShapeRenderingProperties(pcl::visualization::PCL_VISUALIZER_OPACITY, opacity, id, 0);
}

void CloudView::addText3D(const std::string& id, const std::string& text, Vec3 position, double scale, Vec3 rgb)
{
    const pcl::PointXYZ at(static_cast<float>(position.x), static_cast<float>(position.y),
                           static_cast<float>(position.z));
    m_pViewer->addText3D(text, at, scale, rgb.x, rgb.y, rgb.z, id, 0);
}

void CloudView::showText2D(const std::string& id, const std::string& text, int x, int y, int fontSize, Vec3 rgb)
{
    // addText fails on an existing id; in that case updateText rewrites the text, its place, size
    // and colour under the same id.
    if (!m_pViewer->addText(text, x, y, fontSize, rgb.x, rgb.y, rgb.z, id, 0))
        m_pViewer->updateText(text, x, y, fontSize, rgb.x, rgb.y, rgb.z, id);
}

void CloudView::removeShape(const std::string& id)
{
    m_pViewer->removeShape(id, 0);
}

void CloudView::removeText3D(const std::string& id)
{
    m_pViewer->removeText3D(id, 0);
}

void CloudView::removeAllShapes()
{
    m_pViewer->removeAllShapes(0);
}

void CloudView::addCircle(double radius, Vec3 centre, Vec3 rgb)
{
    auto polygon = vtkSmartPointer<vtkRegularPolygonSource>::New();
    // Seventy sides make the polygon read as a circle.
    polygon->SetNumberOfSides(70);
    polygon->SetRadius(radius);
    polygon->SetCenter(centre.x, centre.y, centre.z);
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapper->SetInputConnection(polygon->GetOutputPort());
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->GetProperty()->SetColor(rgb.x, rgb.y, rgb.z);
    actor->GetProperty()->SetRepresentationToWireframe();
    // The actor goes straight into the first renderer without an id, so removeShape,
    // removeAllShapes and removeAllItems leave it in place.
    m_pViewer->getRendererCollection()->GetFirstRenderer()->AddActor(actor);
}

void CloudView::removeAllActors()
{
    // 3D actors only: the visualiser's frame-rate text is a 2D actor that its render
    // callback keeps using, so it must stay in the renderer.
    vtkRenderer* renderer = m_pViewer->getRendererCollection()->GetFirstRenderer();
    // The actors are collected first, because removing them during the traversal would change the
    // collection being walked.
    std::vector<vtkActor*> actors;
    vtkActorCollection* collection = renderer->GetActors();
    collection->InitTraversal();
    while (vtkActor* actor = collection->GetNextActor())
        actors.push_back(actor);
    for (vtkActor* actor : actors)
        renderer->RemoveActor(actor);
}

void CloudView::setParallelProjection(bool on)
{
    vtkRenderer* renderer = m_pViewer->getRendererCollection()->GetFirstRenderer();
    vtkCamera* camera = renderer->GetActiveCamera();
    camera->SetParallelProjection(on ? 1 : 0);
    renderer->SetActiveCamera(camera);
}

void CloudView::setCamera(Vec3 p, Vec3 f, Vec3 u)
{
    m_pViewer->setCameraPosition(p.x, p.y, p.z, f.x, f.y, f.z, u.x, u.y, u.z, 0);
}

void CloudView::resetCamera()
{
    m_pViewer->resetCamera();
}

void CloudView::updateCamera()
{
    // The near and far clipping planes are recomputed for the current scene without moving the
    // camera.
    m_pViewer->getRendererCollection()->GetFirstRenderer()->ResetCameraClippingRange();
}

void CloudView::render()
{
    // Render draws the VTK scene, and update asks Qt to repaint the widget.
    m_Screen->renderWindow()->Render();
    m_Screen->update();
}
